Lyon,45N45
,,
		
